// Keeps the transfer core library non-empty while it grows.
