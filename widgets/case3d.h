#pragma once

#include <QCheckBox>

// A 3-D check box with its caption. Its background is left unfilled so that the panel under it
// shows through.
class Case3D : public QCheckBox {
    Q_OBJECT
  public:
    explicit Case3D(QWidget* parent = nullptr);
    Case3D(const QString& caption, QWidget* parent = nullptr);
};
