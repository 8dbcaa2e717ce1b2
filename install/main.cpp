// Replaced by the installer.
int main() { return 0; }
