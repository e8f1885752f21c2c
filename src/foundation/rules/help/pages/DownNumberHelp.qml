import ".."

HelpPage {
    HelpTopic {
        title: "ダウンナンバー"
        text: "場と同じスートで１つ下の数字なら、場より弱くても出せます。"

        CardExample {
            plays: ["H7", "H6"]
            captions: ["場", "出すカード"]
            note: "同じスートの１つ下なので出せます。"
        }

        CardExample {
            plays: ["H7", "S6"]
            captions: ["場", "出すカード"]
            note: "スートが違うと出せません。"
            refused: true
        }
    }

    HelpTopic {
        title: "やさしい"
        text: "ダウンナンバーの後も、通常どおり場より強いカードを出せます。"

        CardExample {
            plays: ["H7", "H6", "HK"]
            captions: ["場", "ダウン", "次に出せる"]
            note: "強いカードも出せます。"
        }
    }

    HelpTopic {
        title: "きびしい"
        text: "場が流れるまで、ダウンナンバーしか出せなくなります。"

        CardExample {
            plays: ["H7", "H6", "H5"]
            captions: ["場", "ダウン", "次に出せる"]
            note: "次はハートの５しか出せません。"
        }
    }
}
