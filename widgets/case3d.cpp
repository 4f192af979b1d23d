/*
 * Both constructors only pass their arguments on to QCheckBox.
 */
#include "widgets/case3d.h"

Case3D::Case3D(QWidget* parent) : QCheckBox(parent) {}

Case3D::Case3D(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {}
