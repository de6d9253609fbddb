// A job description's body: as labelled sections when it has two or more, else as written.

import { useMemo } from "react";
import { parseJdSections, splitTitleSection } from "./jd-sections";

const TEXT = "whitespace-pre-wrap daemon-text";

export function JdBodyView({ body }: { body: string }) {
  const sections = useMemo(() => parseJdSections(body), [body]);
  if (sections.length < 2) return <p className={`text-sm leading-relaxed ${TEXT}`}>{body}</p>;
  const { title, rest } = splitTitleSection(sections);
  return (
    <div className="flex flex-col gap-4">
      {title && (
        <div>
          <div className="font-mono text-[9px] uppercase tracking-[0.2em] text-muted-foreground">title</div>
          <h2 className={`mt-0.5 text-base font-medium ${TEXT}`}>{title.value}</h2>
        </div>
      )}
      {rest.map((section, i) => (
        <section key={`${section.label}:${i}`}>
          <h3 className="font-mono text-[10px] uppercase tracking-[0.18em] text-muted-foreground">{section.label}</h3>
          <p className={`mt-1 text-sm leading-relaxed ${TEXT}`}>{section.value}</p>
        </section>
      ))}
    </div>
  );
}
