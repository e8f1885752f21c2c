import ".."

HelpPage {
    HelpTopic {
        title: "Joker"
        text: "１枚で出すと、革命中でも最強のカードです。他のカードと一緒に出すと、好きなカードの代わりになります。枚数は０～２枚から選べます。"

        CardExample {
            plays: ["S2", "J"]
            captions: ["場", "出すカード"]
            note: "２にも勝てます。"
        }

        CardExample {
            plays: ["HK J"]
            note: "Ｋのペアとして出せます。"
        }
    }

    HelpTopic {
        title: "Jokerの効果"
        text: "ＯＮにすると、Jokerが代わりをした数字の効果も発動します。"

        CardExample {
            plays: ["D7 J D9"]
            note: "Jokerが８の代わりなので、８切り！\n（「階段中のカード効果」もＯＮの時）"
        }
    }

    HelpTopic {
        title: "スペ３返し"
        text: "１枚だけで出されたJokerには、スペードの３で勝てます。場が流れ、返したプレイヤーから次のターンを始めます。"

        CardExample {
            plays: ["J", "S3"]
            captions: ["場", "出すカード"]
            note: "スペードの３でJokerを返します。"
        }
    }
}
