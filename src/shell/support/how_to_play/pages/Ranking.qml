import ".."
import "../../../../foundation/rules/help"

HelpPage {
    HelpTopic {
        title: "階級は、あがった順"
        text: "最初は全員が「平民」です。あがった順に次の階級が決まり、ポイントがもらえます。"

        PictureExample {
            model: [
                { picture: "jobs/4", name: "大富豪", tag: "100pt", lit: true },
                { picture: "jobs/3", name: "富豪", tag: "85pt" },
                { picture: "jobs/1", name: "貧民", tag: "70pt" },
                { picture: "jobs/0", name: "大貧民", tag: "55pt" }
            ]
            note: "階級ごとの基本ポイントです。"
        }
    }

    HelpTopic {
        title: "ポイントを伸ばすには"
        text: "あがった時にみんなの手札が多く残っているほど、ポイントが増えます。また、前のラウンドより階級が上がると加点、下がると減点されます。"

        StepExample {
            steps: ["大貧民", "大富豪"]
            note: "３段階アップなら、＋10pt！"
        }
    }

    HelpTopic {
        title: "順位は、合計ポイント"
        text: "最終順位は、全ラウンドの合計ポイントが多い順に決まります。同点なら同じ順位です。"
    }

    HelpTopic {
        title: "都落ちと禁止あがりに注意"
        text: "「都落ち」のルールでは、大富豪は１番にあがれないと大貧民になります。「禁止あがり」では、２やJokerなどであがると反則負けです。"

        CardExample {
            plays: ["S2"]
            captions: ["最後の１枚"]
            refused: true
            note: "「２あがり禁止」では反則です。"
        }
    }
}
