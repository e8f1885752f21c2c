/*
 * Converts between the UTF-8 strings of the app and the `QString` that Qt's clipboard takes and
 * gives.
 */
#include "platform/os/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace diraraz {

std::string Clipboard::Text() { return QGuiApplication::clipboard()->text().toStdString(); }

void Clipboard::SetText(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

}  // namespace diraraz
