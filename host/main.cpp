// The host's entry point (the platform and options land in this folder).
int main() { return 0; }
