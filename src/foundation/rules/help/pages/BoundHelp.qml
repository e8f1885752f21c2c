import ".."

HelpPage {
    HelpTopic {
        title: "スート縛り"
        text: "場と同じスートのカードを出すと、場が流れるまでそのスートしか出せなくなります。"

        CardExample {
            plays: ["H4", "H7", "HK"]
            captions: ["場", "縛り", "次に出せる"]
            note: "ハートしか出せません。"
        }
    }

    HelpTopic {
        title: "数しば"
        text: "場の続きの数字を出すと、場が流れるまで続きの数字しか出せなくなります。"

        CardExample {
            plays: ["S4", "D5", "C6"]
            captions: ["場", "縛り", "次に出せる"]
            note: "次は６しか出せません。"
        }
    }

    HelpTopic {
        title: "激しば"
        text: "場と同じスートで続きの数字を出すと、スートと数字の両方が縛られます。"

        CardExample {
            plays: ["S4", "S5", "S6"]
            captions: ["場", "縛り", "次に出せる"]
            note: "次はスペードの６しか出せません。"
        }
    }

    HelpTopic {
        title: "両しば"
        text: "複数枚出した時の縛りです。「ＯＮ」ではスートが全て一致した時に、「片しば」では１つでも一致した時に縛りになります。"

        CardExample {
            plays: ["S4 H4", "S6 H6", "SK HK"]
            captions: ["場", "縛り", "次に出せる"]
            note: "ＯＮ：スペードとハートの組に限られます。"
        }

        CardExample {
            plays: ["S4 H4", "S6 D6", "SK CK"]
            captions: ["場", "縛り", "次に出せる"]
            note: "片しば：スペードを含む組に限られます。"
        }
    }
}
