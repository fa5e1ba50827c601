#include "mainwindow/AufAb.h"

#include <QToolButton>
#include <QVBoxLayout>

AufAb::AufAb(QWidget* parent) : QWidget(parent) {
    Auf = new QToolButton(this);
    Auf->setArrowType(Qt::UpArrow);
    Ab = new QToolButton(this);
    Ab->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {Auf, Ab}) {
        b->setFixedSize(18, 11);
        b->setAutoRaise(false);
    }
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(Auf);
    l->addWidget(Ab);
}
