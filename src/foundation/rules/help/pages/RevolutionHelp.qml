import ".."

HelpPage {
    HelpTopic {
        title: "革命"
        text: "同じ数字のカードを４枚以上出すと、カードの強さが逆転します。もう一度革命が起きるか、ラウンドが終わるまで続きます。"

        CardExample {
            plays: ["S5 C5 H5 D5"]
            note: "同じ数字４枚で革命！"
        }

        CardExample {
            plays: ["S3 S4 S5", "SK SA S2"]
            captions: ["強い", "弱い"]
            note: "革命中は３が一番強く、２が一番弱くなります。\nJokerは最強のままです。"
        }
    }

    HelpTopic {
        title: "階段革命"
        text: "同じスートで数字が連続したカードを４枚以上出しても、革命になります。"

        CardExample {
            plays: ["H4 H5 H6 H7"]
            note: "４枚の階段で革命！"
        }
    }

    HelpTopic {
        title: "革命返し"
        text: "革命が起きたターン中にもう一度革命を起こすと、強さが元に戻ります。「なんでも」では強さを問わず返せます。"

        CardExample {
            plays: ["S9 C9 H9 D9", "S4 C4 H4 D4"]
            captions: ["場", "出すカード"]
            note: "即時：場より小さい数字で返します。"
        }

        CardExample {
            plays: ["S9 C9 H9 D9", "SK CK HK DK"]
            captions: ["場", "出すカード"]
            note: "遅延：場より大きい数字で返します。"
        }
    }

    HelpTopic {
        title: "革命枚数"
        text: "「４枚」ではちょうど４枚の時だけ、「４枚以上」では５枚以上でも革命になります。"
    }

    HelpTopic {
        title: "クーデター"
        text: "９を３枚出すと革命になります。革命返しには６が３枚必要です。"

        CardExample {
            plays: ["S9 H9 D9", "S6 C6 H6"]
            captions: ["クーデター", "革命返し"]
            note: "６を３枚出して返せます。"
        }
    }

    HelpTopic {
        title: "オーメン"
        text: "６を３枚出すと革命になり、以降は革命・８切り・縛りなどの効果が発動しなくなります。"

        CardExample {
            plays: ["S6 C6 D6"]
            note: "６を３枚でオーメン！"
        }
    }

    HelpTopic {
        title: "ナナサン革命"
        text: "７を３枚出すと革命になります。"

        CardExample {
            plays: ["S7 H7 D7"]
            note: "７を３枚で革命！"
        }
    }
}
