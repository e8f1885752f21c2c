import "../../../../foundation/rules/help"

HelpPage {
    HelpTopic {
        title: "１枚で出せば最強"
        text: "Jokerは、どの数字よりも強い切り札です。革命中でも強さは変わりません。"

        CardExample {
            plays: ["H2", "J"]
            captions: ["場", "出すカード"]
            note: "ここぞという場面で使いましょう。"
        }
    }

    HelpTopic {
        title: "好きなカードの代わりになる"
        text: "他のカードと一緒に出すと、足りないカードの代わりになります。"

        CardExample {
            plays: ["DQ J"]
            note: "Ｑの２枚組として出せます。"
        }

        CardExample {
            plays: ["S4 J S6"]
            note: "５の代わりにして、階段を作れます。"
        }
    }

    HelpTopic {
        title: "スペードの３に注意"
        text: "「スペ３返し」のルールがある時は、１枚で出したJokerにスペードの３で勝てます。"

        CardExample {
            plays: ["J", "S3"]
            captions: ["場", "出すカード"]
            note: "一番弱い３が、Jokerを打ち破ります。"
        }
    }

    HelpTopic {
        title: "最後まで残さない"
        text: "「Jokerあがり禁止」のルールがある時は、Jokerであがると反則になります。最後の１枚になる前に使いましょう。"
    }
}
