// The font library keeps its configuration until the process ends, in a form that the leak checker
// cannot follow. Without this, every test that shows a text would fail under the sanitizers.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
