import ".."
import "../../../../foundation/rules/help"

HelpPage {
    HelpTopic {
        title: "スタンプで気持ちを伝えよう"
        text: "オンラインとフレンドの対戦中は、スタンプを送って他のプレイヤーとやり取りできます。"

        PictureExample {
            model: [
                { picture: "avatars/player", name: "あなた", tag: "よろしく！", lit: true },
                { picture: "avatars/cpu_0", name: "相手", tag: "ナイス！" },
                { picture: "avatars/cpu_1", name: "相手", tag: "まいった" }
            ]
            note: "あいさつを交わして、楽しく遊びましょう。"
        }
    }

    HelpTopic {
        title: "スタンプを増やす"
        text: "最初から使えるスタンプの他に、条件を満たすと使えるものや、コインで購入できるものがあります。"
    }

    HelpTopic {
        title: "対戦に集中したい時は"
        text: "「設定」の「スタンプ」で、スタンプ機能のＯＮとＯＦＦをいつでも切り替えられます。"
    }
}
