import QtQuick
import Diraraz.Kit

// The cover between two scenes. It takes all input, however faint it is.
Dimmer { objectName: "cover"; color: Theme.night }
