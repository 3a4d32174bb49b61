/*
 * Builds and shows a fresh TForm1 per test, flushing pending events, then deletes it.
 */
#include "window_fixture.h"

#include <QCoreApplication>

void MainWindow::SetUp()
{
    Form1 = new TForm1();
    Form1->show();
    QCoreApplication::processEvents();
}

void MainWindow::TearDown()
{
    delete Form1;
    Form1 = nullptr;
}
