import ".."

HelpPage {
    HelpTopic {
        title: "カード交換"
        text: "２ラウンド目からは、始める前にカードを交換します。大貧民は一番強い２枚を大富豪に、貧民は一番強い１枚を富豪に渡します。大富豪と富豪は、好きなカードを同じ枚数だけ渡します。"

        CardExample {
            plays: ["S2 HA"]
            captions: ["大貧民から大富豪へ"]
            note: "一番強い２枚を渡します。"
        }

        CardExample {
            plays: ["C3 D5"]
            captions: ["大富豪から大貧民へ"]
            note: "好きな２枚を渡します。"
        }
    }

    HelpTopic {
        title: "貧民のカード選択"
        text: "ＯＮにすると、同じ強さのカードが複数ある時に、どれを渡すか選べます。"

        CardExample {
            plays: ["S2 H2 D2"]
            note: "どのスートの２を渡すか選べます。"
        }
    }

    HelpTopic {
        title: "Jokerを交換しない"
        text: "ＯＮにすると、大貧民と貧民はJokerを渡さず、手札に残せます。"
    }

    HelpTopic {
        title: "天変地異"
        text: "配られた大貧民の手札が全て10以下なら、大富豪と手札を全て交換します。その後のカード交換は行いません。"

        CardExample {
            plays: ["S3 H4 D4 C6 S7 H9 D10"]
            captions: ["大貧民の手札"]
            note: "Ｊ以上が１枚も無ければ天変地異！"
        }
    }
}
