// Rejected: the window asks which mode is current.
void MainWindow::hover() {
    if (model_->isCurrent(ModeId::Mr)) return;
}
