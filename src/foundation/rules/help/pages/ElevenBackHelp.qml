import ".."

HelpPage {
    HelpTopic {
        title: "11バック"
        text: "Ｊを出すと、場が流れるまでカードの強さが逆転します。"

        CardExample {
            plays: ["S9", "HJ", "C4"]
            captions: ["場", "11バック", "次に出せる"]
            note: "Ｊの後は、小さい数字ほど強くなります。"
        }

        CardExample {
            plays: ["HJ", "SK"]
            captions: ["11バック", "出すカード"]
            note: "Ｊより大きい数字は出せません。"
            refused: true
        }
    }

    HelpTopic {
        title: "強化11バック"
        text: "Ｊをちょうど３枚出すと、そのターンと次のターンの間、強さが逆転します。４枚以上では発動しません。"

        CardExample {
            plays: ["SJ HJ DJ"]
            note: "場が流れても、次のターンまで続きます。"
        }
    }
}
