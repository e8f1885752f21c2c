import ".."

HelpPage {
    HelpTopic {
        title: "８切り"
        text: "８を出すと場が流れ、出したプレイヤーから次のターンを始めます。"

        CardExample {
            plays: ["D5", "S8"]
            captions: ["場", "出すカード"]
            note: "８切りで場が流れます。"
        }
    }

    HelpTopic {
        title: "４止め"
        text: "８切りに４を２枚出すと阻止でき、止めたプレイヤーから次のターンを始めます。８が２枚の時は、４が４枚必要です。"

        CardExample {
            plays: ["S8", "H4 D4"]
            captions: ["８切り", "４止め"]
            note: "４を２枚出して８切りを阻止！"
        }
    }

    HelpTopic {
        title: "砂嵐"
        text: "３を３枚出すと、場のカードに関係なく場を流せます。"

        CardExample {
            plays: ["J", "C3 H3 D3"]
            captions: ["場", "出すカード"]
            note: "Jokerが出ていても流せます。"
        }
    }

    HelpTopic {
        title: "９９車"
        text: "９をちょうど２枚出すと、場が流れます。"

        CardExample {
            plays: ["S9 H9"]
            note: "９を２枚で９９車！"
        }
    }

    HelpTopic {
        title: "ろくろ首"
        text: "６をちょうど２枚出すと、場が流れます。"

        CardExample {
            plays: ["C6 D6"]
            note: "６を２枚でろくろ首！"
        }
    }
}
