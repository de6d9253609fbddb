import { mergeClassNames } from "../../core/ui";
import { harnessBadgeStyle, SOURCE_TONE_CLASS } from "./skills";

/** A source's badge; `text` replaces its label (a skill's name coloured by its source). */
export function SourceBadge({ source, text, className }: { source: string | undefined; text?: string; className?: string }) {
  const style = harnessBadgeStyle(source);
  return (
    <span
      className={mergeClassNames(
        "inline-block max-w-full rounded-md border px-1.5 py-0.5 text-[10px] daemon-text",
        SOURCE_TONE_CLASS[style.tone],
        className,
      )}
    >
      <bdi>{text ?? style.label}</bdi>
    </span>
  );
}
