import { mergeClassNames } from "./merge-class-names";

/** A screen's one error line; the text is daemon or native text, so it stays plain text. */
export function ErrorNote({ text, className }: { text: string | null | undefined; className?: string }) {
  if (!text) return null;
  return (
    <p
      role="alert"
      className={mergeClassNames(
        "rounded-md border border-destructive/40 bg-destructive/10 px-3 py-2 text-xs text-destructive daemon-text",
        className,
      )}
    >
      <bdi>{text}</bdi>
    </p>
  );
}
