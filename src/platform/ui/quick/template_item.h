#pragma once

#include <QQmlComponent>
#include <QQuickItem>

namespace diraraz::ui {

// The QML type `Template`: holds one item declaration, unbuilt, under a name.
class TemplateItem : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QQmlComponent* content MEMBER content)
  Q_CLASSINFO("DefaultProperty", "content")

 public:
  TemplateItem() { setVisible(false); }

  QQmlComponent* content = nullptr;
};

}  // namespace diraraz::ui
