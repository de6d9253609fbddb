import type { ConstitutionMeta } from "./records";
import { FieldRow, SectionCard, type LockedReason } from "./section-card";
import { SECTION_TEXTS } from "./texts";

function localDate(time: string): string {
  const at = time ? Date.parse(time) : Number.NaN;
  return Number.isFinite(at) ? new Date(at).toLocaleDateString() : "not loaded";
}

export function ProjectCard({ projectName, meta, locked }: { projectName: string; meta: ConstitutionMeta; locked: LockedReason }) {
  const texts = SECTION_TEXTS.project;
  return (
    <SectionCard title={texts.title} description={texts.description} locked={locked}>
      <FieldRow label="Name">
        <bdi>{projectName}</bdi>
      </FieldRow>
      <FieldRow label="Topology">chief of staff</FieldRow>
      <FieldRow label="Chief of Staff">Mirel</FieldRow>
      <FieldRow label="Max team size">12</FieldRow>
      <FieldRow label="Created">{localDate(meta.createdAt)}</FieldRow>
    </SectionCard>
  );
}
