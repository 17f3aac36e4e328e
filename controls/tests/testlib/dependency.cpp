// Returns x plus 7, called through TestNeedsDependency in another library.
extern "C" int TestDependency(int x)
{
    return x + 7;
}
