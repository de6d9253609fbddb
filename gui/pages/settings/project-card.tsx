import { useProject } from "../../core/store";
import { SettingsRow, SettingsSection, UnavailableButton } from "./settings-kit";
import { topologyLabel } from "./settings-values";

export function ProjectCard() {
  const project = useProject();
  return (
    <SettingsSection title="Project">
      <SettingsRow label="Name">
        <bdi>{project.name}</bdi>
      </SettingsRow>
      <SettingsRow label="Team size">{project.teamSize} agents</SettingsRow>
      <SettingsRow label="Topology">{topologyLabel(project.topology)}</SettingsRow>
      <div className="flex flex-wrap gap-2">
        <UnavailableButton>Archive Project</UnavailableButton>
        <UnavailableButton className="border-destructive/40 text-destructive">Delete Project</UnavailableButton>
      </div>
    </SettingsSection>
  );
}
