import { Search } from "lucide-react";
import { useMemo, useState } from "react";
import { useOwnerAvatarStyle, usePersonas, useSkillAssignments, useSkills } from "../../core/store";
import { mergeClassNames, rowKey } from "../../core/ui";
import { LibraryRow } from "./library-row";
import { ALL_SOURCES, filterLibrary, sourceChips, type SourceFilter } from "./skills";
import { SKILLS_TEXTS } from "./texts";
import { useOpenRow } from "./use-open-row";

function Chip({ active, onClick, children }: { active: boolean; onClick(): void; children: React.ReactNode }) {
  return (
    <button
      type="button"
      aria-pressed={active}
      onClick={onClick}
      className={mergeClassNames(
        "max-w-full rounded-full border px-2.5 py-1 text-xs daemon-text",
        active ? "border-primary/60 bg-primary/10 text-primary" : "border-border/60 text-muted-foreground hover:text-foreground",
      )}
    >
      {children}
    </button>
  );
}

export function LibraryCard() {
  const skills = useSkills();
  const assignments = useSkillAssignments();
  const personas = usePersonas();
  const avatarStyle = useOwnerAvatarStyle();
  const [filter, setFilter] = useState<SourceFilter>(ALL_SOURCES);
  const [search, setSearch] = useState("");
  const openRow = useOpenRow();
  const chips = useMemo(() => sourceChips(skills), [skills]);
  const shown = useMemo(() => filterLibrary(skills, filter, search), [skills, filter, search]);
  return (
    <section aria-label={SKILLS_TEXTS.libraryTitle}>
      <h2 className="text-sm font-medium">{SKILLS_TEXTS.libraryTitle}</h2>
      <label className="mt-2 flex max-w-md items-center gap-2 rounded-md border border-border bg-card/40 px-2.5 py-1.5">
        <Search className="size-3.5 shrink-0 text-muted-foreground" aria-hidden />
        <input
          className="min-w-0 flex-1 bg-transparent text-xs outline-none"
          placeholder={SKILLS_TEXTS.search}
          aria-label="Search skills"
          value={search}
          onChange={(event) => setSearch(event.target.value)}
        />
      </label>
      <div role="group" aria-label="Filter by source" className="mt-2 flex flex-wrap gap-1.5">
        <Chip active={filter === ALL_SOURCES} onClick={() => setFilter(ALL_SOURCES)}>
          All ({skills.length})
        </Chip>
        {chips.map(({ source, count }) => (
          <Chip key={source} active={filter === source} onClick={() => setFilter(source)}>
            <bdi>{source || "pending"}</bdi> ({count})
          </Chip>
        ))}
      </div>
      {shown.length === 0 ? (
        <p className="mt-3 text-xs text-muted-foreground">{skills.length === 0 ? SKILLS_TEXTS.noLibrary : SKILLS_TEXTS.noMatch}</p>
      ) : (
        <ul className="mt-3 space-y-2" data-testid="skill-library">
          {shown.map((skill, i, all) => {
            const key = rowKey(all, i, "id");
            return (
              <LibraryRow
                key={key}
                skill={skill}
                assignments={assignments}
                personas={personas}
                avatarStyle={avatarStyle}
                expanded={openRow.isOpen(key)}
                onToggle={() => openRow.toggle(key)}
              />
            );
          })}
        </ul>
      )}
    </section>
  );
}
