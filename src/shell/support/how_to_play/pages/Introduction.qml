import ".."
import "../../../../foundation/rules/help"

HelpPage {
    HelpTopic {
        title: "手札を早く無くした人の勝ち！"
        text: "大富豪は、４人で遊ぶトランプゲームです。配られた手札を順番に出していき、全て出し切ると「あがり」。早くあがるほど高い階級になれます。"

        PictureExample {
            model: [
                { picture: "jobs/4", name: "大富豪", tag: "１番", lit: true },
                { picture: "jobs/3", name: "富豪", tag: "２番" },
                { picture: "jobs/1", name: "貧民", tag: "３番" },
                { picture: "jobs/0", name: "大貧民", tag: "４番" }
            ]
            note: "１番にあがって、大富豪を目指しましょう！"
        }
    }

    HelpTopic {
        title: "前の人より強いカードを出す"
        text: "カードを出す場所を「場」と呼びます。１人ずつ順番に、場のカードより強いカードを出していきます。出せない時は「パス」をします。"

        CardExample {
            plays: ["D3", "S6", "H10", "CK"]
            note: "だんだん強いカードになっていきます。"
        }
    }

    HelpTopic {
        title: "みんながパスしたら仕切り直し"
        text: "他の全員がパスすると場が空になり、最後に出した人が好きなカードから始められます。"
    }

    HelpTopic {
        title: "合計ポイントで勝負"
        text: "カードを配ってから全員の階級が決まるまでが「１ラウンド」です。何ラウンドか続けて遊び、ポイントの合計が一番多い人が優勝です。"
    }
}
