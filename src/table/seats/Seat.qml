import QtQuick
import Diraraz.Platform
import "gauges"

// What a controller tells its seat. A seat also has a "fan", a "finishLogoPlace", a "stampPlace",
// and a "gaugePlace" for each of its gauges, numbered from 0.
Item {
    // Until its player takes it, a seat has nothing to show on its plate.
    property bool seated: false
    property string playerName: ""
    property string avatar: ""
    property string job: ""
    property int jobIndex: 2
    property string point: ""
    // The most cards that the hand has held in this round.
    property int roundHandCount: 0
    property bool countShown: false
    property bool myTurn: false
    property bool passed: false
    property bool skipped: false
    property bool finished: false

    Template { objectName: "gauge"; LifeTimeGauge {} }
}
