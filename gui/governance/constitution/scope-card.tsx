import type { AvatarStyle, Persona } from "../../core/store";
import { Avatar, rowKey } from "../../core/ui";
import { shortenHash } from "./derive";
import { SectionCard } from "./section-card";
import { SECTION_TEXTS } from "./texts";

export function ScopeCard({ personas, avatarStyle }: { personas: readonly Persona[]; avatarStyle: AvatarStyle }) {
  const texts = SECTION_TEXTS.scope;
  return (
    <SectionCard title={texts.title} description={texts.description} className="lg:col-span-2">
      <ul className="grid gap-2 md:grid-cols-2">
        {personas.map((persona, i, all) => {
          const hash = shortenHash(persona.activeJdHash);
          return (
            <li key={rowKey(all, i, "roleCode")} className="flex min-w-0 items-start gap-2.5 rounded-lg border border-border/40 p-2.5">
              <Avatar seed={persona.name} style={avatarStyle} className="size-7 shrink-0 rounded-full bg-muted" />
              <div className="min-w-0 text-xs">
                <div className="flex flex-wrap items-baseline gap-x-2">
                  <bdi className="font-medium daemon-text">{persona.name}</bdi>
                  <span className="font-mono text-[10px] text-primary">{hash}</span>
                </div>
                <p className="mt-0.5 leading-relaxed text-muted-foreground daemon-text">
                  <bdi>{persona.title ?? ""}</bdi>. Active JD {hash} is the enforced scope anchor for this role.
                </p>
              </div>
            </li>
          );
        })}
      </ul>
    </SectionCard>
  );
}
