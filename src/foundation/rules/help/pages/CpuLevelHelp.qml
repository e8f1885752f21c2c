import ".."

HelpPage {
    HelpTopic {
        title: "ＣＰＵレベル"
        text: "対戦するＣＰＵの強さを３段階から選べます。"

        StepExample {
            steps: ["Lv１", "Lv２", "Lv３"]
            note: "慣れてきたら、レベルを上げてみましょう。"
        }
    }

    HelpTopic {
        title: "Lv１"
        text: "初心者向けです。ルールを覚えながら、気軽に遊べます。"
    }

    HelpTopic {
        title: "Lv２"
        text: "中級者向けです。場の状況に合わせて、柔軟に判断します。"
    }

    HelpTopic {
        title: "Lv３"
        text: "上級者向けです。先を読み、最短でのあがりを目指してきます。"

        CardExample {
            plays: ["S2", "H8", "D4"]
            note: "強いカードと８切りで場を流し、\n一気にあがります。"
        }
    }
}
