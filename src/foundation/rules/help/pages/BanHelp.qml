import ".."

HelpPage {
    HelpTopic {
        title: "禁止あがり"
        text: "決められたカードや効果であがると反則となり、強制的に大貧民になります。最後に残すカードに気を付けましょう。"
    }

    HelpTopic {
        title: "２あがり禁止"
        text: "Jokerを除いて一番強いカードであがれません。革命中や11バック中は３が対象です。"

        CardExample {
            plays: ["H2"]
            captions: ["最後の手札"]
            note: "２だけであがると禁止あがりです。"
            refused: true
        }

        CardExample {
            plays: ["SK SA S2"]
            captions: ["最後の手札"]
            note: "２を含む階段は、「やさしい」ならあがれます。\n「きびしい」では禁止あがりです。"
        }
    }

    HelpTopic {
        title: "Jokerあがり禁止"
        text: "「やさしい」ではJokerだけのあがりが、「きびしい」ではJokerを含むあがりも禁止です。"

        CardExample {
            plays: ["J"]
            captions: ["最後の手札"]
            note: "Jokerだけであがると禁止あがりです。"
            refused: true
        }
    }

    HelpTopic {
        title: "スペ３あがり禁止"
        text: "「やさしい」ではスペ３返しでのあがりが、「きびしい」ではスペードの３を含むあがりも禁止です。"

        CardExample {
            plays: ["J", "S3"]
            captions: ["場", "最後の手札"]
            note: "スペ３返しではあがれません。"
            refused: true
        }
    }

    HelpTopic {
        title: "12ボンバーあがり禁止"
        text: "12ボンバーで手札を無くしてはいけません。「やさしい」では宣言したプレイヤーだけが、「きびしい」では手札が無くなった全員が対象です。"
    }

    HelpTopic {
        title: "８切り・11バックあがり禁止"
        text: "８切り（砂嵐・ろくろ首・９９車を含む）や11バックであがれません。"

        CardExample {
            plays: ["C8"]
            captions: ["最後の手札"]
            note: "８切りであがると禁止あがりです。"
            refused: true
        }
    }

    HelpTopic {
        title: "７渡し・10捨てあがり禁止"
        text: "最後の手札を渡したり捨てたりしてあがれません。７や10を出しただけであがるのは問題ありません。"

        CardExample {
            plays: ["D7", "C4"]
            captions: ["出すカード", "渡すカード"]
            note: "渡して手札が無くなると禁止あがりです。"
            refused: true
        }
    }

    HelpTopic {
        title: "捨てたカードを含める"
        text: "ＯＮにすると、10捨てや12ボンバーで捨てたカードも禁止あがりの対象になります。"

        CardExample {
            plays: ["S10", "H2"]
            captions: ["出すカード", "捨てるカード"]
            note: "２を捨ててあがると、２あがりになります。"
            refused: true
        }
    }
}
