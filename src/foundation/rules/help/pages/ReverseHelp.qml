import ".."

HelpPage {
    HelpTopic {
        title: "９リバース"
        text: "９を出すと、カードを出す順番が逆回りになります。何枚出しても効果は変わりません。"

        CardExample {
            plays: ["H9"]
            note: "９を出すと逆回りになります。"
        }

        StepExample {
            steps: ["あなた", "Ａ", "Ｂ", "Ｃ"]
            note: "リバースの前の順番"
        }

        StepExample {
            steps: ["あなた", "Ｃ", "Ｂ", "Ａ"]
            note: "リバースの後の順番"
        }
    }

    HelpTopic {
        title: "12リバース"
        text: "Ｑを出すと、９リバースと同じように順番が逆回りになります。"

        CardExample {
            plays: ["SQ DQ"]
            note: "２枚出しても、向きが変わるのは１回です。"
        }
    }
}
