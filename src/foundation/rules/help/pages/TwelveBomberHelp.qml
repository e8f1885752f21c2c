import ".."

HelpPage {
    HelpTopic {
        title: "12ボンバー"
        text: "Ｑを出すと、１枚につき数字を１つ宣言できます。自分を含む全員が、その数字のカードを全て捨てます。Jokerも宣言できます。"

        CardExample {
            plays: ["SQ", "S2 C2 H2 D2"]
            captions: ["出すカード", "捨てられるカード"]
            note: "「２」を宣言すると、全員の２が無くなります。"
        }
    }

    HelpTopic {
        title: "枚数任意"
        text: "出したＱの枚数を上限に、宣言する数を選べます。１つも宣言しなくてもかまいません。"

        CardExample {
            plays: ["HQ DQ"]
            note: "Ｑが２枚なら、２つまで宣言できます。"
        }
    }

    HelpTopic {
        title: "枚数固定"
        text: "出したＱの枚数と同じ数だけ、必ず数字を宣言します。"
    }
}
