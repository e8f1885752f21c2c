import ".."

HelpPage {
    HelpTopic {
        title: "７渡し"
        text: "７を出すと、出した枚数分の手札を次のプレイヤーに渡せます。いらないカードを手放すチャンスです。"

        CardExample {
            plays: ["S7 H7", "C3 D4"]
            captions: ["出すカード", "渡すカード"]
            note: "７が２枚なら、２枚渡せます。"
        }
    }

    HelpTopic {
        title: "枚数任意"
        text: "出した７の枚数を上限に、渡す枚数を選べます。１枚も渡さなくてもかまいません。"

        CardExample {
            plays: ["S7 H7", "C3"]
            captions: ["出すカード", "渡すカード"]
            note: "１枚だけ渡すこともできます。"
        }
    }

    HelpTopic {
        title: "枚数固定"
        text: "出した７と同じ枚数を必ず渡します。手札が足りない時は、残りを全て渡します。"
    }
}
