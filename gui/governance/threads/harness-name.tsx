import type { Persona } from "../../core/store";
import { harnessTag } from "./threads";

/** A participant's name with the harness of the persona it names, when one does. */
export function HarnessName({ name, personas }: { name: string | undefined; personas: readonly Persona[] }) {
  const tag = harnessTag(name, personas);
  return (
    <span className="inline-flex min-w-0 items-baseline gap-1">
      <bdi className="daemon-text">{name ?? ""}</bdi>
      {tag && <span className="rounded bg-muted px-1 font-mono text-[9px] text-muted-foreground">{tag}</span>}
    </span>
  );
}
