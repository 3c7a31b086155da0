// A generator that does nothing, in a shared library of its own: the cost
// of calling it is the one part of every floor that no method can avoid.
extern "C" __attribute__((visibility("default"))) void suite_return_at_once(double *out)
{
    *out = 0.5;
}
