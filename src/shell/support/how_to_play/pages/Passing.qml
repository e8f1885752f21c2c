import "../../../../foundation/rules/help"

HelpPage {
    HelpTopic {
        title: "出せない時はパス"
        text: "場に出せるカードが無い時は「パス」を押して、次の人に順番を回します。何回パスしても減点はありません。"

        CardExample {
            plays: ["SA", "D4 C7 H9 SK"]
            captions: ["場", "手札"]
            note: "Ａより強いカードが無いので、パスします。"
        }
    }

    HelpTopic {
        title: "わざとパスするのも作戦"
        text: "出せるカードがあってもパスできます。強いカードや同じ数字の組は、温存しましょう。"

        CardExample {
            plays: ["HQ", "C4 D6 SK DK"]
            captions: ["場", "手札"]
            note: "Ｋの２枚組を崩さずに残せます。"
        }
    }

    HelpTopic {
        title: "パスした後は？"
        text: "順番がまた回ってくれば、カードを出せます。ただし「パスの制限」のルールがある時は、場が流れるまで出せません。"
    }

    HelpTopic {
        title: "自動パス"
        text: "「設定」の「自動パス」をＯＮにすると、出せるカードが無い時に自動でパスします。"
    }
}
