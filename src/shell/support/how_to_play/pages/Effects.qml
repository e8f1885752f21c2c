import "../../../../foundation/rules/help"

HelpPage {
    HelpTopic {
        title: "効果はルールで変わる"
        text: "大富豪には、決まったカードを出すと特別な効果が起きるルールがたくさんあります。どれを使っているかは、対戦中もメニューの「ルール確認」で見られます。"
    }

    HelpTopic {
        title: "革命"
        text: "同じ数字を４枚出すと、カードの強さが逆になります。もう一度革命が起きるか、ラウンドが終わるまで続きます。"

        CardExample {
            plays: ["S6 C6 H6 D6"]
            note: "弱い手札でも大逆転のチャンス！"
        }
    }

    HelpTopic {
        title: "８切り"
        text: "８を出すとすぐに場が流れ、自分が親になります。"

        CardExample {
            plays: ["H4", "S8"]
            captions: ["場", "出すカード"]
            note: "強いカードを使わずに親になれます。"
        }
    }

    HelpTopic {
        title: "11バック"
        text: "Ｊを出すと、場が流れるまでカードの強さが逆になります。"

        CardExample {
            plays: ["DJ", "C6", "H4"]
            note: "Ｊの後は、小さい数字を出していきます。"
        }
    }

    HelpTopic {
        title: "縛り"
        text: "同じスートが続けて出ると、場が流れるまでそのスートしか出せなくなります。"

        CardExample {
            plays: ["H4", "H6", "HK"]
            note: "ハートが続いたので、次もハートだけ。"
        }
    }

    HelpTopic {
        title: "他にもいろいろ"
        text: "７渡しや10捨てなど、全てのルールの説明は「ルールヘルプ」のタブで読めます。"
    }
}
