import ".."

HelpPage {
    HelpTopic {
        title: "都落ち"
        text: "大富豪が次のラウンドで最初にあがれなかった場合、他のプレイヤーがあがった時点で大貧民になります。"

        CardExample {
            plays: ["S2 H2 DA"]
            captions: ["大富豪の手札"]
            note: "強いカードが残っていても、\n先にあがられたら都落ちです。"
        }

        StepExample {
            steps: ["大富豪", "大貧民"]
            note: "残りの手札は出せません。"
        }
    }

    HelpTopic {
        title: "下剋上"
        text: "大貧民が最初にあがると、その時点でラウンドが終わり、全員の階級が逆になります。"

        StepExample {
            steps: ["大貧民", "大富豪"]
            note: "大富豪は大貧民になります。"
        }

        StepExample {
            steps: ["貧民", "富豪"]
            note: "富豪は貧民になります。"
        }
    }
}
