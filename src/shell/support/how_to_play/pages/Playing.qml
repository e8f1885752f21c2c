import "../../../../foundation/rules/help"

HelpPage {
    HelpTopic {
        title: "カードを選んで「出す」"
        text: "手札のカードをタップして選び、「出す」を押します。場までドラッグしても出せます。場にカードが無い時は、好きなカードから始められます。"
    }

    HelpTopic {
        title: "１枚で出す"
        text: "場のカードが１枚なら、それより強いカードを１枚出します。"

        CardExample {
            plays: ["D6", "S9"]
            captions: ["場", "出すカード"]
            note: "６より強い９は出せます。"
        }

        CardExample {
            plays: ["D6", "C6"]
            captions: ["場", "出すカード"]
            refused: true
            note: "同じ数字や弱い数字は出せません。"
        }
    }

    HelpTopic {
        title: "同じ数字をまとめて出す"
        text: "同じ数字のカードは、２枚以上まとめて出せます。次の人も、同じ枚数でより強い数字を出します。"

        CardExample {
            plays: ["S5 H5", "CQ DQ"]
            captions: ["場", "出すカード"]
            note: "２枚には２枚で応じます。"
        }

        CardExample {
            plays: ["S5 H5", "S2"]
            captions: ["場", "出すカード"]
            refused: true
            note: "強くても、枚数が違うと出せません。"
        }
    }

    HelpTopic {
        title: "階段で出す"
        text: "「階段」のルールがある時は、同じスートで数字が続くカードを３枚以上まとめて出せます。"

        CardExample {
            plays: ["H3 H4 H5", "CQ CK CA"]
            captions: ["場", "出すカード"]
            note: "同じ枚数の、より強い階段で応じます。"
        }
    }
}
