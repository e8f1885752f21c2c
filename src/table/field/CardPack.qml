import QtQuick
import Diraraz.Kit

// One play on the field: a point that its cards gather round.
Item {
    Item { id: under }
    Item { objectName: "cards" }

    PackEffect { objectName: "boardPackEffect"; underCards: under; tint: Theme.gold; seconds: 0.9 }
    PackEffect { objectName: "throwPackEffect"; underCards: under; tint: Theme.azure; rise: 50 }
}
