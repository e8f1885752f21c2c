import ".."

HelpPage {
    HelpTopic {
        title: "10捨て"
        text: "10を出すと、出した枚数分の好きな手札を捨てられます。"

        CardExample {
            plays: ["C10 D10", "S4 H6"]
            captions: ["出すカード", "捨てるカード"]
            note: "10が２枚なら、２枚捨てられます。"
        }
    }

    HelpTopic {
        title: "枚数任意"
        text: "出した10の枚数を上限に、捨てる枚数を選べます。１枚も捨てなくてもかまいません。"

        CardExample {
            plays: ["C10 D10", "S4"]
            captions: ["出すカード", "捨てるカード"]
            note: "１枚だけ捨てることもできます。"
        }
    }

    HelpTopic {
        title: "枚数固定"
        text: "出した10と同じ枚数を必ず捨てます。手札が足りない時は、残りを全て捨てます。"
    }
}
