import { EnabledRow } from "./rule-rows";
import { Chips, Note, SectionCard, type LockedReason } from "./section-card";
import { SECTION_TEXTS } from "./texts";

export function AuthorityCard({ categories, locked }: { categories: readonly string[]; locked: LockedReason }) {
  const texts = SECTION_TEXTS.authority;
  return (
    <SectionCard title={texts.title} description={texts.description} locked={locked}>
      <EnabledRow label="Commitment detection" />
      <EnabledRow label="Require CEO approval" />
      <Chips label="Requires your approval" items={categories} />
      {texts.notes.map((note) => (
        <Note key={note}>{note}</Note>
      ))}
    </SectionCard>
  );
}
