import QtQuick
import "../../../table/effects"
import "../../../table/results"

Item {
    width: 450
    height: 800

    TableBackground {}
    Results { objectName: "results" }
}
