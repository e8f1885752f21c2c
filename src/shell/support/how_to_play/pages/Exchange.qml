import "../../../../foundation/rules/help"

HelpPage {
    HelpTopic {
        title: "２ラウンド目からはカード交換"
        text: "カードが配られたら、前のラウンドの階級に応じてカードを交換します。階級が高いほど有利な手札で始められます。"
    }

    HelpTopic {
        title: "大富豪と大貧民は２枚"
        text: "大貧民は一番強い２枚を渡します。大富豪は、好きな２枚を選んで渡します。"

        CardExample {
            plays: ["DA S2"]
            captions: ["大貧民から大富豪へ"]
            note: "強いカードが自動で選ばれます。"
        }

        CardExample {
            plays: ["C3 H5"]
            captions: ["大富豪から大貧民へ"]
            note: "いらないカードを手放しましょう。"
        }
    }

    HelpTopic {
        title: "富豪と貧民は１枚"
        text: "貧民は一番強い１枚を渡します。富豪は、好きな１枚を選んで渡します。"

        CardExample {
            plays: ["S4 H4 D6 C9 D9"]
            captions: ["富豪の手札"]
            note: "組にならない６を渡すのがおすすめです。"
        }
    }

    HelpTopic {
        title: "交換なしでも遊べます"
        text: "ルール設定の「カード交換」をＯＦＦにすると、配られた手札のまま始まります。"
    }
}
