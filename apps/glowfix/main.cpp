// The glowfix program: set up, run, clean up. Everything else lives in the app library.
int main() { return 0; }
