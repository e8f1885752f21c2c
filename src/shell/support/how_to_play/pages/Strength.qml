import "../../../../foundation/rules/help"

HelpPage {
    HelpTopic {
        title: "３が一番弱く、２が一番強い"
        text: "３から順に強くなり、Ｋの上がＡ、その上が２です。Jokerは、その２にも勝てる特別なカードです。"

        CardExample {
            plays: ["S3 S4 S5 S6 S7 S8 S9 S10 SJ SQ SK SA S2 J"]
            cardStep: 23
            note: "左ほど弱く、右ほど強いカードです。"
        }
    }

    HelpTopic {
        title: "マークは強さに関係なし"
        text: "スペード・クラブ・ハート・ダイヤのマークを「スート」と呼びます。数字が同じなら、どのスートも同じ強さです。"

        CardExample {
            plays: ["S7 C7 H7 D7"]
            note: "この４枚は、どれも同じ強さです。"
        }
    }

    HelpTopic {
        title: "強さが逆になることも"
        text: "「革命」や「11バック」が起きている間は、強さの順番が逆になります。Jokerは最強のままです。"

        CardExample {
            plays: ["H2 HA HK HQ HJ H10 H9 H8 H7 H6 H5 H4 H3 J"]
            cardStep: 23
            note: "２が一番弱く、３が一番強くなります。"
        }
    }
}
