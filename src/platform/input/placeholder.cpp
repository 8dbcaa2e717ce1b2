// Removed once the input drivers exist.
