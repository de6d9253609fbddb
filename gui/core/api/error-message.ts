// The text of a rejection: the reason itself when it is a text, else its `message`, else the fallback.

export function errorMessageOf(reason: unknown, fallback: string): string {
  if (typeof reason === "string") return reason;
  const message = (reason as { message?: unknown } | null)?.message;
  return typeof message === "string" ? message : fallback;
}
