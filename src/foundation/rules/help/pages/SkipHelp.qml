import ".."

HelpPage {
    HelpTopic {
        title: "５スキップ"
        text: "５を出すと、出した枚数分だけ次のプレイヤーの順番を飛ばします。出した本人の順番は飛ばされません。"

        CardExample {
            plays: ["S5"]
            note: "次の１人を飛ばします。"
        }

        CardExample {
            plays: ["H5 D5"]
            note: "次の２人を飛ばします。"
        }
    }

    HelpTopic {
        title: "13スキップ"
        text: "Ｋを出すと、５スキップと同じように順番を飛ばします。"

        CardExample {
            plays: ["CK"]
            note: "次の１人を飛ばします。"
        }
    }
}
