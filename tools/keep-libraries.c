/* Loaded before the sanitized programs: libraries stay loaded until the process ends. The leak checker runs at exit,
   and memory that an unloaded library kept for itself, such as the GL driver after each launch, would look lost. */
int dlclose(void *handle)
{
    (void)handle;
    return 0;
}
