import ".."
import "../../../../foundation/rules/help"

HelpPage {
    HelpTopic {
        title: "他の全員がパスした時"
        text: "誰かがカードを出した後、他の全員がパスすると場のカードが片付けられます。これを「場が流れる」と言います。"

        PictureExample {
            model: [
                { picture: "avatars/player", name: "あなた", tag: "Ａを出す", lit: true },
                { picture: "avatars/cpu_0", name: "ＣＰＵ", tag: "パス" },
                { picture: "avatars/cpu_1", name: "ＣＰＵ", tag: "パス" },
                { picture: "avatars/cpu_2", name: "ＣＰＵ", tag: "パス" }
            ]
            note: "場が流れて、あなたから始まります。"
        }
    }

    HelpTopic {
        title: "流れた後は、好きなカードから"
        text: "最後にカードを出した人が「親」になり、好きなカードを出せます。その人があがっていれば、次の人が親です。"

        CardExample {
            plays: ["S2", "C4 H4"]
            captions: ["場を流す", "親になって出す"]
            note: "強いカードで親になり、\n弱いカードを減らすのが勝つコツです。"
        }
    }

    HelpTopic {
        title: "カードの効果で流れる時"
        text: "「８切り」や「スペ３返し」などのルールがある時は、パスを待たずに場が流れます。「あがり流し」では、誰かがあがった時にも流れます。"

        CardExample {
            plays: ["D5", "C8"]
            captions: ["場", "出すカード"]
            note: "８切り！ 続けて自分から出せます。"
        }
    }
}
