import ".."

HelpPage {
    HelpTopic {
        title: "階段"
        text: "同じスートで数字が連続したカードは、３枚以上まとめて出せます。場の階段には、同じ枚数の階段で応じます。"

        CardExample {
            plays: ["S4 S5 S6", "H9 J HJ"]
            captions: ["場", "出すカード"]
            note: "足りない数字はJokerで補えます。"
        }

        CardExample {
            plays: ["S4 H5 S6"]
            note: "スートが揃っていないと出せません。"
            refused: true
        }
    }

    HelpTopic {
        title: "階段の強さ"
        text: "「重なる」では場の一番弱い数字より、「重ならない」では場の一番強い数字より、強い数字から始まる階段を出せます。"

        CardExample {
            plays: ["C4 C5 C6", "D5 D6 D7"]
            captions: ["場", "出すカード"]
            note: "重なる：５から始まる階段を出せます。"
        }

        CardExample {
            plays: ["C4 C5 C6", "D7 D8 D9"]
            captions: ["場", "出すカード"]
            note: "重ならない：７以上から始めます。"
        }
    }

    HelpTopic {
        title: "階段中のカード効果"
        text: "ＯＮにすると、階段に含まれるカードでも８切りや11バックなどが発動します。"

        CardExample {
            plays: ["H6 H7 H8"]
            note: "８を含むので、場が流れます。"
        }
    }

    HelpTopic {
        title: "エンペラー"
        text: "スートが全て異なり数字が連続した４枚を、階段として出せます。階段革命がＯＮなら革命にもなります。"

        CardExample {
            plays: ["S3 H4 C5 D6"]
            note: "４つのスートでエンペラー！"
        }
    }
}
